//! A root parameter has no parent.
pub fn pick(#[kestrion_enum_source("^")] mode: u8) {}
