static SAVE_PERMISSIONS: &[&str] = &["read", "write"];

#[kestrion_permissions(SAVE_PERMISSIONS)]
pub fn save() {}
