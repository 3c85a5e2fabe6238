pub use crate::a::b::gauge::Gauge;

#[derive(KestrionAvroDecode)]
pub struct Panel {
    pub gauge: nowhere::Gauge,
}
