//! #[kestrion_default_locale("en--GB")]
