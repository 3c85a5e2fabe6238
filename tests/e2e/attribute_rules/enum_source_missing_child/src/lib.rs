#[derive(KestrionAvroDecode)]
pub struct Settings {
    pub modes: Vec<String>,
    #[kestrion_enum_source("^.mode_list")]
    pub mode: u8,
}
