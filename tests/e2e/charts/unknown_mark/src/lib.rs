#[derive(KestrionAvroDecode)]
#[kestrion_chart("pie")]
pub struct Samples {
    pub values: Vec<u8>,
}
