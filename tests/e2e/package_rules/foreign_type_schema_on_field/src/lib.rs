#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_foreign_type(acme-tools::Speed)]
    pub speed: u8,
}
