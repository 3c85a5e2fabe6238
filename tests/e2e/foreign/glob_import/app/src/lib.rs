use acme_units::prelude::*;

#[derive(KestrionAvroDecode)]
pub struct Trip {
    pub length: Meters,
}
