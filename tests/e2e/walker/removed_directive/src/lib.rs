//! #[kestrion_use_original_document]
