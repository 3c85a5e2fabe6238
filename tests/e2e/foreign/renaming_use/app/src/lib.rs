use acme_units::Meters as Length;

#[derive(KestrionAvroDecode)]
pub struct Trip {
    pub length: Length,
}
