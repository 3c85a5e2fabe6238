#[derive(KestrionAvroDecode)]
#[kestrion_protocol_conformance("fan-v1")]
pub enum Commands {
    #[kestrion_request]
    Get(u8),
}
