const SAVE_PERMISSIONS: &[&str] = OTHER_PERMISSIONS;
const OTHER_PERMISSIONS: &[&str] = &["read"];

#[kestrion_permissions(SAVE_PERMISSIONS)]
pub fn save() {}
