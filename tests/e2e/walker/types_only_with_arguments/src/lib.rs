//! #[kestrion_types_only(true)]
