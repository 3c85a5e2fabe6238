//! #[kestrion_types_only]
//! #[kestrion_types_only]
