use acme_units::Meters;

#[derive(KestrionAvroDecode)]
pub struct Trip {
    pub length: Meters,
}
