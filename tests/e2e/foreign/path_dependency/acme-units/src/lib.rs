#[derive(KestrionAvroDecode)]
pub struct Meters {
    pub value: f64,
    pub scale: Scale,
}

#[derive(KestrionAvroDecode)]
pub enum Scale {
    Metric,
    Imperial,
}
