#[derive(KestrionAvroDecode)]
pub struct Settings {
    pub modes: Vec<String>,
    #[kestrion_enum_source("$.a,b")]
    pub mode: u8,
}
