pub fn rename(#[kestrion_size(-1)] name: String) {}
