#[kestrion_foreign_type(acme-tools::2Fan)]
#[derive(KestrionAvroDecode)]
pub struct Fan {
    pub speed: u8,
}
