/// Fan
#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_server]
    #[kestrion_endpoint_base_objects(paths = "fans, rooms")]
    pub control: KestrionEndpoint,
    #[kestrion_endpoint_base_objects("lights")]
    pub events: KestrionEndpoint,
    #[kestrion_endpoint_base_objects]
    pub spare: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub struct Reading {
    pub speed: u8,
}

#[derive(KestrionAvroDecode)]
pub enum Commands {
    #[kestrion_request]
    #[kestrion_cacheable]
    #[kestrion_next_response(Status)]
    GetStatus(u8),
    #[kestrion_response]
    #[next_request(SetSpeed, GetStatus)]
    Status(Reading),
    #[kestrion_request]
    #[kestrion_next_request(SetSpeed)]
    #[next_response(Done, Status)]
    SetSpeed(u8),
    #[kestrion_response]
    Done,
    #[kestrion_subscription_request]
    #[cacheable]
    Subscribe(u8),
    #[kestrion_subscription_data]
    Update { reading: Reading },
}
