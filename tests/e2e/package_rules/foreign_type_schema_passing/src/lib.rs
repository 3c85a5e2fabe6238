//! White space around the "::" is removed before the declaration is read.

#[kestrion_foreign_type(acme-tools :: Fan)]
#[derive(KestrionAvroDecode)]
pub struct Fan {
    pub speed: u8,
}

#[kestrion_foreign_type("acme_2-sensors::$Probe_1")]
#[derive(KestrionAvroDecode)]
pub struct Probe {
    pub value: f32,
}
