#[derive(KestrionAvroDecode)]
#[kestrion_protocol_conformance("fan-v1")]
pub struct Fan {
    pub speed: u8,
}
