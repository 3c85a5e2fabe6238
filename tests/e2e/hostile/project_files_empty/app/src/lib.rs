mod a;

pub use a::b::gauge::Gauge;

#[derive(KestrionAvroDecode)]
pub struct Panel {
    pub gauge: Gauge,
}
