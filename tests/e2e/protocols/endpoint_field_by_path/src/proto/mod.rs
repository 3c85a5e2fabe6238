#[derive(KestrionAvroDecode)]
#[kestrion_protocol_conformance("fan-v1")]
pub enum Commands {
    #[kestrion_request]
    #[kestrion_next_response(Done)]
    SetSpeed(u8),
    #[kestrion_response]
    Done(bool),
}
