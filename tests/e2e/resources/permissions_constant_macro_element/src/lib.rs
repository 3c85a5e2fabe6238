const SAVE_PERMISSIONS: &[&str] = &["read", concat!("wr", "ite")];

#[kestrion_permissions(SAVE_PERMISSIONS)]
pub fn save() {}
