pub fn serve(
    #[kestrion_endpoint_schema(LampProtocol)]
    #[kestrion_endpoint_server]
    server: KestrionEndpoint,
) {
}

#[derive(KestrionAvroDecode)]
#[kestrion_protocol_conformance(expression = "lamp-v2")]
pub enum LampProtocol {
    #[kestrion_request]
    #[kestrion_next_response(On)]
    TurnOn,
    #[kestrion_response]
    On(bool),
}
