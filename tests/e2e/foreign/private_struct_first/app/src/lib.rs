use acme_units::Widget;

#[derive(KestrionAvroDecode)]
pub struct Trip {
    pub length: Widget,
}
