#[kestrion_ignored(true)]
pub fn hidden() {}
