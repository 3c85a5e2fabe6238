use unitconv::Meters;

#[derive(KestrionAvroDecode)]
pub struct Trip {
    pub length: Meters,
}
