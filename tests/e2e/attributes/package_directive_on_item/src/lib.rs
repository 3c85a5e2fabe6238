#[derive(KestrionAvroDecode)]
#[kestrion_types_only]
pub struct Fan {
    pub speed: u8,
}
