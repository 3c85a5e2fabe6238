#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(Commands)]
    #[kestrion_endpoint_server]
    pub control: KestrionEndpoint,
    #[kestrion_protocol_conformance("fan-v1")]
    pub last: Commands,
}

#[derive(KestrionAvroDecode)]
pub enum Commands {
    #[kestrion_request]
    Get(u8),
}
