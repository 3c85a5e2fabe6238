#[derive(KestrionAvroDecode)]
#[kestrion_protocol_conformance("acme-v1")]
pub enum Commands {
    #[kestrion_request]
    #[kestrion_next_response(Done)]
    SetSpeed(u8),
    #[kestrion_response]
    Done(bool),
}

#[derive(KestrionAvroDecode)]
pub enum Events {
    #[kestrion_subscription_request]
    #[cacheable]
    Watch(u8),
    #[kestrion_subscription_data]
    Changed(u8),
}
