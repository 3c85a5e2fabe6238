//! The host is judged before the path is looked at.
#[derive(KestrionAvroDecode)]
pub struct Settings {
    #[kestrion_enum_source("modes")]
    pub mode: i32,
}
