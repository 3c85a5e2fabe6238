//! #[kestrion_types_only]
//! The types-only rule runs before the function placement rule of DateOnly.

#[kestrion_date_only]
pub fn heat(day: u32) {}
