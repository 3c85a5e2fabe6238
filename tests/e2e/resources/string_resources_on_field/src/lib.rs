const SPEED_STRINGS: &[(&str, &str)] = &[("title", "Speed")];

#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_string_resources(SPEED_STRINGS)]
    pub speed: u8,
}
