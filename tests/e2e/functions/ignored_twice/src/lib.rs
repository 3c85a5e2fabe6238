/// #[kestrion_ignored]
#[kestrion_ignored]
pub fn hidden() {}
