const SAVE_PERMISSIONS: &[String] = &[];

#[kestrion_permissions(SAVE_PERMISSIONS)]
pub fn save() {}
