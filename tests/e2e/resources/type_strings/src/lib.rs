const FAN_STRINGS: &[(&str, &str)] = &[("title", "Title"), (("b"), ("B")), (r"path\n", "Line \"one\"\n")];

/// Fan
#[kestrion_string_resources(FAN_STRINGS)]
#[derive(KestrionAvroDecode)]
pub struct Fan {
    pub speed: u8,
}

#[kestrion_string_resources(MODE_STRINGS)]
#[derive(KestrionAvroDecode)]
pub enum Mode {
    Low,
    High,
}

static MODE_STRINGS: [(&str, &str); 2] = [("low", "Quiet"), ("high", "")];
