const FAN_STRINGS: &[&(&str, &str)] = &[&("title", "Title")];

#[kestrion_string_resources(FAN_STRINGS)]
#[derive(KestrionAvroDecode)]
pub struct Fan {
    pub speed: u8,
}
