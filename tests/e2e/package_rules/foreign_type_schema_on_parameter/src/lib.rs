pub fn spin(#[kestrion_foreign_type(acme-tools::Speed)] speed: u8) {}
