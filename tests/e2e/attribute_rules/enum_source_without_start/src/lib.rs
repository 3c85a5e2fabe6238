#[derive(KestrionAvroDecode)]
pub struct Settings {
    pub modes: Vec<String>,
    #[kestrion_enum_source("modes")]
    pub mode: u8,
}
