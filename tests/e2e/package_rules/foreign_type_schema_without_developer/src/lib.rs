#[kestrion_foreign_type(acmetools::Fan)]
#[derive(KestrionAvroDecode)]
pub struct Fan {
    pub speed: u8,
}
