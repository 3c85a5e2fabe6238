#[derive(KestrionAvroDecode)]
#[kestrion_protocol_conformance(expression = "lamp-v2")]
pub enum LampProtocol {
    #[kestrion_request]
    #[cacheable]
    #[kestrion_next_response(On)]
    TurnOn,
    #[kestrion_response]
    On(bool),
}
