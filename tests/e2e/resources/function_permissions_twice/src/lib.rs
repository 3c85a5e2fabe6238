const SAVE_PERMISSIONS: &[&str] = &["read"];

#[kestrion_permissions(SAVE_PERMISSIONS)]
#[kestrion_permissions(SAVE_PERMISSIONS)]
pub fn save() {}
