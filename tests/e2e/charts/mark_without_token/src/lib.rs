#[derive(KestrionAvroDecode)]
#[kestrion_chart]
pub struct Samples {
    pub values: Vec<u8>,
}
