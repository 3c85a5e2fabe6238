//! A fan whose control endpoint serves the Commands protocol and whose event endpoint reads Events.

#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(Commands)]
    #[kestrion_endpoint_server]
    #[kestrion_endpoint_base_objects("fans")]
    pub control: KestrionEndpoint,
    #[kestrion_endpoint_schema("Events")]
    pub events: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub struct Reading {
    pub speed: u8,
}

#[derive(KestrionAvroDecode)]
#[kestrion_protocol_conformance("fan-v1")]
pub enum Commands {
    #[kestrion_request]
    #[kestrion_cacheable]
    #[kestrion_next_response(Status, , Status)]
    GetStatus,
    #[kestrion_response]
    #[next_request(SetSpeed)]
    Status(Reading),
    #[kestrion_request]
    #[kestrion_next_request(SetSpeed)]
    #[next_response(Done)]
    SetSpeed(u8),
    #[kestrion_response]
    Done,
    #[kestrion_subscription_request]
    #[cacheable]
    Subscribe(u8),
    #[kestrion_subscription_data]
    Update { reading: Reading },
}

#[derive(KestrionAvroDecode)]
pub enum Events {
    #[kestrion_subscription_data]
    Changed(Reading),
}

#[derive(KestrionAvroDecode)]
pub enum NotAProtocol {
    Plain(u8),
}
