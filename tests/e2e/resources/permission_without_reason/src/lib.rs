const SAVE_STRINGS: &[(&str, &str)] = &[("read", "To show your settings"), ("write", "  ")];
const SAVE_PERMISSIONS: &[&str] = &["read", "write"];

#[kestrion_string_resources(SAVE_STRINGS)]
#[kestrion_permissions(SAVE_PERMISSIONS)]
pub fn save() {}
