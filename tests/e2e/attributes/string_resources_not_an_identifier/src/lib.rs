#[derive(KestrionAvroDecode)]
#[kestrion_string_resources("STRINGS")]
pub struct Fan {
    pub speed: u8,
}
