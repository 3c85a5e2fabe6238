#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[kestrion_endpoint_schema(Commands)]
    pub control: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub enum Commands {
    #[kestrion_subscription_request]
    Subscribe(u8),
    #[kestrion_subscription_data]
    #[next_request(Subscribe)]
    Update(u8),
}
