#[derive(KestrionAvroDecode)]
pub struct Fan {
    /// Mode
    /// #[kestrion_enum_source(modes)]
    pub mode: u8,
    pub modes: Vec<String>,
}
