const SAVE_STRINGS: &[(&str, &str)] = &[
    ("write", "To store your settings"),
    ("read", "To show your settings"),
    ("note",),
    "title",
    ("read", "To show what you saved"),
];
const SAVE_PERMISSIONS: &[&str] = &["read", "write"];
const NO_STRINGS: &[(&str, &str)] = &[];

/// Save
#[kestrion_string_resources(SAVE_STRINGS)]
#[kestrion_hidden]
#[kestrion_permissions(SAVE_PERMISSIONS)]
pub fn save(slot: u8) {}

#[kestrion_string_resources(NO_STRINGS)]
pub fn empty_strings() {}

#[kestrion_string_resources(NOT_DECLARED)]
pub fn unknown_strings() {}
