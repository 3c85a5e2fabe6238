#[kestrion_protocol_conformance("fan-v1")]
pub fn serve(
    #[kestrion_endpoint_schema(Commands)]
    #[kestrion_endpoint_server]
    server: KestrionEndpoint,
) {
}

#[derive(KestrionAvroDecode)]
#[kestrion_protocol_conformance("fan-v1")]
pub enum Commands {
    #[kestrion_request]
    Get(u8),
}
