#[derive(KestrionAvroDecode)]
pub struct Panel {
    pub gauge: nowhere::Gauge,
}
