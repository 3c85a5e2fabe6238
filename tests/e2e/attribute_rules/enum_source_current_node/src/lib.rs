//! The at sign names the field itself, a number.
#[derive(KestrionAvroDecode)]
pub struct Settings {
    #[kestrion_enum_source("@")]
    pub mode: u8,
}
