mod a;

pub use a::b::c::gauge::Gauge;

#[derive(KestrionAvroDecode)]
pub struct Panel {
    pub gauge: Gauge,
}
