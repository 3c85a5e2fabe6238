#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(Commands)]
    pub client: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
#[kestrion_protocol_conformance("fan-v1")]
pub enum Commands {
    #[kestrion_request]
    Get(u8),
}
